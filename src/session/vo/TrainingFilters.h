#pragma once

/// The filter of the trainings list, as the bits that the device keeps for each user.
class TrainingFilters
{
public:
    static constexpr int ONGOING_TRAININGS = 1;
    static constexpr int COMPLETED_TRAININGS = 2;
    static constexpr int CANCELED_TRAININGS = 4;
    static constexpr int EXTENDED_TRAININGS = 8;
    /// All trainings of the clinic, not only the coach's own.
    static constexpr int ALL_TRAININGS = 16;
    static constexpr int DEFAULT_FILTER = ONGOING_TRAININGS;

    constexpr explicit TrainingFilters(int filter = DEFAULT_FILTER)
        : m_filter(filter)
    {
    }

    constexpr int filter() const { return m_filter; }
    /// Whether every one of `bits` is set.
    constexpr bool get(int bits) const { return (m_filter & bits) == bits; }
    constexpr void set(int bits, bool on) { m_filter = on ? m_filter | bits : m_filter & ~bits; }

private:
    int m_filter;
};
