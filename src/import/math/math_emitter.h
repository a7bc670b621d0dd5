// Hands the tree of an equation to the host, which builds its objects over the text that is already in the story.
#pragma once

namespace wordml {

class IRMathBuilder;
struct RXmlMathZone;

// An equation without text makes none. The characters of an object that cannot be built stay as text.
void RXmlMathEmitEquation(IRMathBuilder& builder, const RXmlMathZone& zone);

}  // namespace wordml
