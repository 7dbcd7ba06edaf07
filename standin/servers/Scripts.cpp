#include "servers/Scripts.h"

#include "servers/Call.h"
#include "servers/Protocol.h"

#include <algorithm>

void Scripts::add(const Value &script)
{
    static const QStringList members{"target", "server",  "times",  "value",         "errorDetails",
                                     "fault",  "status",  "body",   "headers",       "delayMs",
                                     "hold",   "silence", "cutOff", "bytesPerSecond"};
    for (const auto &[key, value] : script.record()) {
        if (!members.contains(key))
            throw Refusal{"A script has no member " + key};
    }
    if (!script["target"].toBool())
        throw Refusal{"A script needs a target"};

    if (const int times = script["times"].toInt(); times > 0)
        m_counted.append({script, times});
    else
        m_standing.prepend(script);
}

void Scripts::clear()
{
    m_counted.clear();
    m_standing.clear();
}

Value Scripts::take(const Received &received)
{
    const auto applies = [&](const Value &script) {
        return received.matches(script["target"].toString()) && received.server.startsWith(script["server"].toString());
    };

    if (const auto counted = std::ranges::find_if(m_counted, applies, &Counted::script); counted != m_counted.end()) {
        const Value script = counted->script;
        if (--counted->timesLeft == 0)
            m_counted.erase(counted);
        return script;
    }
    const auto standing = std::ranges::find_if(m_standing, applies);
    return standing != m_standing.end() ? *standing : Value();
}
