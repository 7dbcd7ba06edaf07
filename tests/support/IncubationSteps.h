#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>

#include <atomic>

/// Makes what an engine makes a little at a time only when told, up to the step at which the test stops it. It takes
/// the window's place for as long as it lives.
class IncubationSteps : public QQmlIncubationController
{
public:
    explicit IncubationSteps(QQmlEngine *engine)
        : m_engine(engine)
        , m_windows(engine->incubationController())
    {
        engine->setIncubationController(this);
    }
    ~IncubationSteps() override
    {
        if (m_engine)
            m_engine->setIncubationController(m_windows);
    }
    IncubationSteps(const IncubationSteps &) = delete;
    IncubationSteps &operator=(const IncubationSteps &) = delete;

    /// Makes until `stop`, or until nothing is left to make.
    void goOn()
    {
        m_going = true;
        incubateWhile(&m_going);
    }
    /// Ends the making after the step now under way.
    void stop() { m_going = false; }

private:
    /// The engine does not tell its controller that it goes.
    QPointer<QQmlEngine> m_engine;
    QQmlIncubationController *m_windows;
    std::atomic<bool> m_going = false;
};
