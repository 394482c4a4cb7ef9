#include "support/Headless.h"
