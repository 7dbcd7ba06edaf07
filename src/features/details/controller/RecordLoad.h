#pragma once

#include "base/util/CallScope.h"
#include "session/business/Commands.h"
#include "session/vo/ViewVO.h"

/// The requests that fill one record. Whoever resets the record thereby drops the answers that are still on their way.
class RecordLoad
{
public:
    explicit RecordLoad(ViewVO *record)
        : m_record(record)
    {
        QObject::connect(record, &ViewVO::clear, &m_lifetime, [this] { m_requests.reset(); });
    }

    /// Asks for a part without which the record is never complete.
    template <typename Data, typename Result>
    void require(EventType<Data, Result> type, std::type_identity_t<Data> data,
                 std::type_identity_t<Handler<Result>> store)
    {
        const auto giveUp = [this] { m_record->setFailed(); };
        Commands::runEvent(type, std::move(data),
                           {.context = context(), .success = std::move(store), .fault = giveUp, .dropped = giveUp});
    }

    /// Lives until the record is next reset.
    const QObject *context() { return m_requests.context(); }

private:
    ViewVO *m_record;
    CallScope m_requests;
    QObject m_lifetime;
};
