// Converts the shapes of a host into the VML model.
#pragma once

#include "vml/client.h"

namespace wordml::vml {

class RIOMediaPool;

class RVmlShapeConverter {
public:
    RVmlShapeConverter(IRDgDomClientIntepret& client, RIOMediaPool& pool) : client_(client), pool_(pool) {}

    // With the shapes of its group.
    RVmlShape ConvertShape(IRShape& shape);

    RVmlBackground ConvertBackground(IRShape& shape);

    // Empty for a document that has none.
    RVmlElement ConvertShapeDefaults();

private:
    void Convert(IRShape& shape, RVmlShape& vml_shape);
    void ConvertProperties(IRShape& shape, RVmlShape& vml_shape);

    IRDgDomClientIntepret& client_;
    RIOMediaPool& pool_;
};

}  // namespace wordml::vml
