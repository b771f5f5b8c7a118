#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

// A failure as a value: a text for the user and a detail (file, offset, cause).
struct Error
{
    enum Kind { User, Io, Corrupt };
    Kind kind = User;
    QString text;
    QString detail;

    static Error user(const QString &text) { return {User, text, {}}; }
    static Error io(const QString &text, const QString &detail = {}) { return {Io, text, detail}; }
    static Error corrupt(const QString &text, const QString &detail = {}) { return {Corrupt, text, detail}; }
};

// Shaped like std::expected: holds a value or an Error.
template<typename T>
class Result
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Error error) : m_error(std::move(error)) {}

    explicit operator bool() const { return m_value.has_value(); }
    bool hasValue() const { return m_value.has_value(); }
    const T &value() const { requireValue(); return *m_value; }
    T &value() { requireValue(); return *m_value; }
    const T &operator*() const { return *m_value; }
    const T *operator->() const { return &*m_value; }
    const Error &error() const { return m_error; }

private:
    // Taking the value of a failure is a programmer mistake: stop, naming the
    // failure, rather than read a value that is not there (Q_ASSERT is off in releases).
    void requireValue() const
    {
        if (!m_value)
            qFatal("Result::value() on a failure: %s", qUtf8Printable(m_error.text));
    }

    std::optional<T> m_value;
    Error m_error;
};

template<>
class Result<void>
{
public:
    Result() = default;
    Result(Error error) : m_ok(false), m_error(std::move(error)) {}

    explicit operator bool() const { return m_ok; }
    bool hasValue() const { return m_ok; }
    const Error &error() const { return m_error; }

private:
    bool m_ok = true;
    Error m_error;
};
