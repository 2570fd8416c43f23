#pragma once

namespace helpers {

// Sine read from a table of the 360 whole degrees: the angle is turned into
// degrees, rounded to the nearest degree (a half to the even one) and taken
// modulo 360. Never fails: an angle that is not finite reads as 0.
class SinTable {
public:
    static float Sin(float radian);
};

}  // namespace helpers
