#pragma once

#include <cstddef>
#include <string_view>

namespace server
{
// How much of a request has arrived, judged from its bytes so far before any worker reads it.
struct Framing
{
    enum class Arrival
    {
        // More is to come.
        Partial,
        // Every byte of the request is there; what the library makes of them is its own affair.
        Whole,
        // The body is longer than any operation takes: the rest of it, up to `Bytes`, need not be kept.
        TooLong,
        // The head is longer than any request's.
        Refused,
    };

    Arrival State = Arrival::Partial;
    // Of the head alone, once it has come.
    std::size_t HeadBytes = 0;
    // The whole request's length, where its head tells it.
    std::size_t Bytes = 0;
};

// A head that can't be measured, such as one whose length isn't a number, counts as whole: the library then answers
// it as the bad request that it is. A body is measured by its length, or by its chunks; without either it has none.
Framing MeasureRequest(std::string_view bytes, std::size_t maxHeadBytes, std::size_t maxBodyBytes);
} // namespace server
