#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <iterator>

/// Repeatable chance. Dice made from the same numbers always roll the same, so sample data can be worked out again
/// whenever it is asked for instead of being stored. They are cheap enough to make one for every training day.
class Dice
{
public:
    Dice(std::initializer_list<int> seeds)
    {
        for (const int seed : seeds)
            m_state = next() ^ static_cast<quint64>(seed);
    }

    /// A real number from `low` up to `high`.
    double real(double low, double high) { return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53; }

    /// A whole number from `low` to `high`, both included.
    int whole(int low, int high) { return low + static_cast<int>(next() % static_cast<quint64>(high - low + 1)); }

    bool chance(double probability) { return real(0, 1) < probability; }

    template <typename List>
    auto pick(const List &list)
    {
        return list[whole(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    /// SplitMix64.
    quint64 next()
    {
        quint64 bits = (m_state += 0x9e3779b97f4a7c15);
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    quint64 m_state = 0;
};
