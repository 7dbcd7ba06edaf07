#include "app/Features.h"

void registerFeatures()
{
    // One line for each feature, whose library is also named in this folder's CMakeLists.txt.
}
