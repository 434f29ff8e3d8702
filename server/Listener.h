#pragma once

#include "Faults.h"
#include "Http.h"

namespace server {

// Serves the routes on the loopback interface until the process ends, after printing the address. Port 0 picks a free
// one. Returns false when the port cannot be had.
bool Listen(const Router& router, Faults& faults, int port);

}  // namespace server
