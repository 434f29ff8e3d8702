#include "support/Driver.h"
