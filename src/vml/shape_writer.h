// Writes the VML model.
#pragma once

#include "vml/client.h"

namespace wordml::vml {

class RIOMediaPool;

// It keeps no state of its own, so the client may write other shapes from within a call.
class RVmlShapeWriter {
public:
    RVmlShapeWriter(IShapeClientExporter& client, RIOMediaPool& pool) : client_(client), pool_(pool) {}

    // The shape's type, when this is its first use, and its parts go before it.
    void Transform(const RVmlShape& shape);

    // An empty element is not written.
    void Transform(const RVmlElement& element);

private:
    void WriteStartTag(const RVmlShape& shape);
    void WriteWrap(const RVmlShape& shape);
    void WriteAttributes(const RVmlElement& element);

    IShapeClientExporter& client_;
    RIOMediaPool& pool_;
};

}  // namespace wordml::vml
