/*
 * Names HTTP status codes as inline integer constants, so that the files including them share one
 * definition of each.
 */
#pragma once

namespace server
{

inline constexpr int Ok = 200;
inline constexpr int BadRequest = 400;
inline constexpr int Unauthorized = 401;
inline constexpr int NotFound = 404;
inline constexpr int MethodNotAllowed = 405;
inline constexpr int PayloadTooLarge = 413;
inline constexpr int RangeNotSatisfiable = 416;
inline constexpr int InternalError = 500;

} // namespace server
