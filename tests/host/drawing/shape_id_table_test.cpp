#include "host/drawing/shape_id_table.h"

#include "support/fixture.h"

namespace wordml::test {
namespace {

// Low ids lie in a bitmap and the others in a set: a fresh id must step over the taken ones of both.
TEST(ShapeIdTable, AFreshIdIsTheLowestThatNoShapeHas) {
    host::ShapeIdTable ids;
    for (const ShapeId id : {1025, 1026, 5, 3'000'000, -3}) ids.Use(id);

    EXPECT_EQ(ids.NewId(), 1027);
    for (const ShapeId id : {1025, 5, 3'000'000, -3, 0}) EXPECT_FALSE(ids.AcceptsId(id)) << id;
    for (const ShapeId id : {4, 1027, 3'000'001, 1 << 20}) EXPECT_TRUE(ids.AcceptsId(id)) << id;
    ids.Use(1027);
    ids.Use(1028);
    EXPECT_EQ(ids.NewId(), 1029);
}

}  // namespace
}  // namespace wordml::test
