/*
 * Raises the error for empty references and instantiates Event for the listed argument types.
 */
#include "engine/base/Event.h"

namespace engine
{

void ThrowEmptyRef()
{
    throw std::logic_error("A reference is empty, or its target was destroyed");
}

template class Event<>;
template class Event<bool>;
template class Event<int>;

} // namespace engine
