#include "launcher/Opendock.h"

extern "C" int OpendockVersion() {
    return 1;
}
