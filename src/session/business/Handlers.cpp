/*
 * Every outcome goes through `call`, which runs the handler only while the context object lives
 * and guards against what it throws.
 */
#include "session/business/Handlers.h"

#include "session/util/Guard.h"

void AnyHandlers::succeed(const std::any &result) const
{
    call([&] { m_success(result); });
}

void AnyHandlers::fail(const Fault &fault) const
{
    call([&] { m_fault(fault); });
}

void AnyHandlers::drop() const
{
    if (m_dropped)
        call(m_dropped);
}

void AnyHandlers::call(const std::function<void()> &handler) const
{
    if (m_context)
        runGuarded(handler);
}
