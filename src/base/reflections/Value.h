#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QStringList>

#include <memory>
#include <variant>

class Record;
class Value;

using ValueList = QList<Value>;

/// Dynamic data as it comes from a server or a file: immutable, and cheap to copy.
///
/// Nothing here fails, whatever the data holds. A missing key or index gives an undefined value, and the `to…`
/// functions convert as ECMAScript does. Missing, null, the empty text and NaN stay distinct.
class Value
{
public:
    enum class Type { Undefined, Null, Bool, Number, String, Date, Bytes, List, Record };

    Value() = default;
    Value(std::nullptr_t);
    Value(bool value);
    Value(int value);
    Value(uint value);
    Value(long value);
    Value(qint64 value);
    Value(double value);
    /// A null `QString` gives null, any other a text.
    Value(QString text);
    Value(QLatin1StringView text);
    Value(const char *text);
    Value(QDateTime date);
    Value(QByteArray bytes);
    Value(ValueList list);
    Value(const QStringList &list);
    Value(Record record);
    /// Keeps a pointer from passing for a truth value.
    Value(const void *) = delete;

    Type type() const { return Type(m_data.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    /// Null or undefined.
    bool isNull() const { return type() <= Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isDate() const { return type() == Type::Date; }
    bool isBytes() const { return type() == Type::Bytes; }
    bool isList() const { return type() == Type::List; }
    bool isRecord() const { return type() == Type::Record; }

    /// False for undefined, null, 0, NaN and the empty text; true for all else, the text "false" included.
    bool toBool() const;
    /// 0 for null; NaN for undefined and for what is not a number.
    double toNumber() const;
    int toInt() const;
    uint toUInt() const;
    /// A null `QString` for undefined and null. Never the contents of a record.
    QString toString() const;
    /// The date that this is, or that its text names; else an invalid one.
    QDateTime toDate() const;

    /// These three are empty when the value is of another type.
    QByteArray bytes() const;
    const ValueList &list() const;
    const Record &record() const;
    /// The elements of a list, or the values of a record that stands in for one.
    ValueList elements() const;

    bool contains(QAnyStringView key) const;
    const Value &operator[](QAnyStringView key) const;
    const Value &at(qsizetype index) const;

    /// Deep and strict: a number never equals a text. NaN equals NaN.
    bool operator==(const Value &other) const;

private:
    std::variant<std::monostate, std::nullptr_t, bool, double, QString, QDateTime, QByteArray,
                 std::shared_ptr<const ValueList>, std::shared_ptr<const Record>>
        m_data;
};

Q_DECLARE_TYPEINFO(Value, Q_RELOCATABLE_TYPE);

/// Named values, in the order in which they were added: `Record{{"userId", name}, {"sessionCounter", 3}}`.
/// Records are small, so a key is found by walking them. A key given as a narrow literal must be ASCII.
class Record
{
public:
    struct Entry
    {
        QString key;
        Value value;
    };

    Record() = default;
    Record(std::initializer_list<Entry> entries);
    explicit Record(QList<Entry> entries);

    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }
    auto begin() const { return m_entries.cbegin(); }
    auto end() const { return m_entries.cend(); }

    /// Null when there is no such key.
    const Value *find(QAnyStringView key) const;
    bool contains(QAnyStringView key) const { return find(key) != nullptr; }
    const Value &operator[](QAnyStringView key) const;

    void set(const QString &key, Value value);
    void remove(QAnyStringView key);

    /// The class alias of a typed AMF object; empty for a plain record.
    QString className() const { return m_className; }
    void setClassName(const QString &className) { m_className = className; }

    /// The order of the keys plays no part.
    bool operator==(const Record &other) const;

private:
    QList<Entry> m_entries;
    QString m_className;
};
