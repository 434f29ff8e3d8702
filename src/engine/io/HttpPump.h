#pragma once

namespace engine::Http {

// The frame loop's call: moves the transfers on and answers those that have ended, in the order of their requests. In
// lockstep it first waits for the new ones, two real seconds at most.
void Pump(bool lockstep);

}  // namespace engine::Http
