#include "framework/utils/LinqExtensions.h"

namespace Halvorn::Utils {

Random& LinqExtensions::_random() {
    static Random random;  // default seed, made at first use
    return random;
}

}  // namespace Halvorn::Utils
