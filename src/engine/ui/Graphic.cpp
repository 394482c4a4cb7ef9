/*
 * Names the shared fields; Image and Label call this before naming their own.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine
{

void Graphic::Describe(Fields& fields)
{
    fields("color", color);
    fields("blocksTaps", blocksTaps);
}

} // namespace engine
