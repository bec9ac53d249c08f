#pragma once

namespace brenvale {

// 1 when x >= 0, else -1.
double Sign(double x);

// Radians to degrees.
double RadToDeg(double r);

// 1 multiplied n times by x (1 when n <= 0).
double IntPower(int n, double x);

// Sine and cosine of an angle in degrees.
double SinDeg(double degrees);
double CosDeg(double degrees);

// Despite its name the inverse cosine of x, in radians in [0, pi]: 0 for 1, pi/2 for 0, pi for
// -1; the circle intersections rely on it. A value within 1e-6 above 1 counts as 1; beyond
// 1 + 1e-6 in magnitude raises "*****ERROR**** Argument larger than 1 in ArcSin".
double ArcSin(double x);

// The largest multiple of Step (> 0) not above Value: (2.5, 1) -> 2, (-2.5, 1) -> -3.
double FloorToStep(double value, double step);

// Value rounded away from zero to a multiple of Step (> 0); a value within 0.0001 beyond a
// multiple stays there: (2.5, 1) -> 3, (-2.5, 1) -> -3, (3.00005, 1) -> 3.
double RoundAwayToStep(double value, double step);

// The smallest multiple of Step (> 0) not below Value, as RoundAwayToStep above zero and
// FloorToStep mirrored below it: (2.5, 1) -> 3, (-2.5, 1) -> -2.
double CeilToStep(double value, double step);

// A 1-2-5 step for an axis spanning about x: the first of 1e7, 5e6, 2e6, ... 0.05, 0.02 with
// x > step - 0.0001, else 0.01.
double NiceTick(double x);

}  // namespace brenvale
