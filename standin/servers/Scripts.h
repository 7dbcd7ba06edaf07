#pragma once

#include "base/reflections/Value.h"

struct Received;

/// The scripted answers that are waiting for their requests. A script is the record that README.md describes.
class Scripts
{
public:
    /// Throws a `Refusal` for a script without a target or with an unknown member.
    void add(const Value &script);
    void clear();

    /// The script for this request, undefined when there is none. Counted scripts are used up in the order in which
    /// they came; after them the latest standing one applies.
    Value take(const Received &received);

private:
    struct Counted
    {
        Value script;
        int timesLeft;
    };

    QList<Counted> m_counted;
    ValueList m_standing; ///< The latest first.
};
