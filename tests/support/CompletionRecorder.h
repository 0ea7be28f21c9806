#pragma once

#include "engines/ResultCompletion.h"

#include <QTest>

#include <memory>

// Records what a completion was called with, and how often, so a test can wait for it and
// check it came exactly once.
template<typename T> class CompletionRecorder
{
public:
    ResultCompletion<T> completion()
    {
        return [state = m_state](std::optional<T> value, std::optional<AppError> error) {
            ++state->calls;
            state->value = std::move(value);
            state->error = std::move(error);
        };
    }
    bool wait(int timeoutMs = 10000) const
    {
        return QTest::qWaitFor([this] { return m_state->calls > 0; }, timeoutMs);
    }
    int calls() const { return m_state->calls; }
    const std::optional<T> &value() const { return m_state->value; }
    const std::optional<AppError> &error() const { return m_state->error; }
    QString errorDescription() const
    {
        return m_state->error ? m_state->error->description() : QString();
    }

private:
    struct State
    {
        int calls = 0;
        std::optional<T> value;
        std::optional<AppError> error;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};
