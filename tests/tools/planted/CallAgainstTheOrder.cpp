// Planted among the characters, this asks the store, which stands above them: the layer's link-order program must
// fail to link it.
#include "store/Store2.h"

namespace heartwick
{

bool PlantedStoreIsOpen()
{
    return static_cast<bool>(Store2::Current());
}

} // namespace heartwick
