// Reading a story run by run, or paragraph by paragraph.
#pragma once

#include <memory>

#include "model/property_bag.h"
#include "model/text.h"
#include "runtime/wstr.h"

namespace wordml {

enum class Unit { Run, Paragraph };
enum class Clip : bool { No, ToLimits };
enum class Resolve : bool { No, Inherited };

// A position within limits, in one story. It hides nothing: hidden and deleted text is delivered like any other.
class IRReadIterator {
public:
    virtual ~IRReadIterator() = default;

    // Any position will do, also one inside a run.
    virtual void MoveTo(Cp position) = 0;

    // Goes to the start of the next unit. From the last unit inside the limits it gives false and leaves the iterator
    // at its end, where it still answers for that last unit.
    virtual bool Next(Unit unit) = 0;

    // Goes to the start of the unit before; false, and no move, on the first unit inside the limits.
    virtual bool Prev(Unit unit) = 0;

    virtual bool IsAtStart(Unit unit) const = 0;

    // False on the last unit; true after the Next that failed, and for empty limits.
    virtual bool IsAtEnd(Unit unit) const = 0;

    // The whole run or paragraph that holds the position.
    virtual Range GetRange(Unit unit, Clip clip = Clip::No) = 0;

    // Never null. A paragraph's bag is that of its mark, even when the mark lies beyond the limits.
    virtual BagPtr GetProperties(Unit unit, Resolve resolve = Resolve::No) = 0;

    // At most `count` characters from the position on. The iterator does not move.
    virtual WStr GetText(Cp count) = 0;

    virtual Range GetBounds() const = 0;

    // Keeps the position when it lies inside the new limits, and goes to their start otherwise.
    virtual void SetLimits(Range limits) = 0;

    virtual std::unique_ptr<IRReadIterator> Clone() const = 0;
};

}  // namespace wordml
