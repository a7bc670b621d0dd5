#include "import/core/story_slot.h"

namespace wordml {

class RXmlNestStack {};
class RXmlParaPropState {};

RXmlStorySlot::~RXmlStorySlot() = default;

}  // namespace wordml
