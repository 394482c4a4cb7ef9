#include "engine/base/Random.h"

#include <random>

namespace engine::Random
{

namespace
{

std::mt19937_64& Generator()
{
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

} // namespace

void Seed(std::uint64_t seed)
{
    Generator().seed(seed);
}

float Value()
{
    // As many bits as a float holds exactly, so that 1 is never reached.
    constexpr int Bits = std::numeric_limits<float>::digits;
    return static_cast<float>(Generator()() >> (64 - Bits)) / (1 << Bits);
}

int Range(int min, int end)
{
    return end > min ? std::uniform_int_distribution(min, end - 1)(Generator()) : min;
}

float Range(float min, float max)
{
    return min + (max - min) * Value();
}

} // namespace engine::Random
