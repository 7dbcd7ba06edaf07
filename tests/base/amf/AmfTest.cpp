/*
 * Checks the AMF decoder and encoder against envelopes from another encoder, hand-written
 * fragments and damaged input. The sample envelopes serve twice: first their decoded values are
 * compared with expected ones, then they are cut short and corrupted to see that bad data ends in
 * an `AmfError`. Small builders wrap a bare AMF0 value in an envelope, so that a test can state
 * only the bytes it is about.
 */
#include "base/amf/Amf.h"
#include "base/reflections/Ecma.h"
#include "support/Printers.h"

#include <QRandomGenerator>

namespace {

// Written by an independent encoder.
const QByteArray REQUEST = QByteArray::fromHex(
    "00030001000b43726564656e7469616c73000000001e110a0b010d757365726964060b746f6b2d311170617373776f72640601010001000f"
    "6765745f7472656e64735f6c69737400022f310000001d0a0000000411060b746f6b2d31110400110801427532f796c000001101");
const QByteArray RESULT_WITH_REFERENCES = QByteArray::fromHex(
    "000300000001000b2f312f6f6e526573756c7400046e756c6c0000005e110905010a0b0111757365726e616d65060575310d726f6c656964"
    "0541b00000000000000761676504ffffffff03730a010d67616d654964047e0b73636f726505402d00000000000001010a01000609c38573"
    "610404822c0601080a0401");
const QByteArray RESULT_IN_COLLECTION = QByteArray::fromHex(
    "000300000001000b2f312f6f6e526573756c7400046e756c6c00000033110a0743666c65782e6d6573736167696e672e696f2e4172726179"
    "436f6c6c656374696f6e0905010308014275346382d00000");
const QByteArray AMF0_RESULT = QByteArray::fromHex(
    "000000000001000b2f312f6f6e526573756c7400046e756c6c000000240300096c6f67696e436f646500405980000000000000096c6f6769"
    "6e496e666f05000009");
const QByteArray FAULT = QByteArray::fromHex(
    "000300000001000b2f312f6f6e53746174757300046e756c6c00000036110a0b010b6c6576656c060b6572726f7209636f6465060d44656e"
    "696564176465736372697074696f6e061362616420746f6b656e01");
const QList<QByteArray> ENVELOPES{REQUEST, RESULT_WITH_REFERENCES, RESULT_IN_COLLECTION, AMF0_RESULT, FAULT};

QDateTime march2016(int day, int hour)
{
    return {QDate(2016, 3, day), QTime(hour, 0), Qt::UTC};
}

// Looks at the first message only. Errors of the decoder pass through, so a call can stand inside
// EXPECT_THROW.
Value bodyOf(const QByteArray &envelope)
{
    return Amf::decodeEnvelope(envelope).messages.at(0).body;
}

/// An answer whose length field is -1.
QByteArray answerWith(const QByteArray &amf0)
{
    // `fromHex` skips the spaces, which only set the fields apart: version 0 with no headers and
    // one message, an empty target, an empty response and the length. A length of -1 means
    // unknown, so a body of any size can follow.
    return QByteArray::fromHex("000000000001 0000 0000 ffffffff") + amf0;
}

/// A list of `count` lists, each holding `references` references to the one before it.
QByteArray chainOfReferences(int count, int references)
{
    // The high byte comes first: 300 becomes 01 2c.
    const auto u16 = [](int value) { return QByteArray(1, char(value >> 8)) + char(value); };
    // The AMF0 marker for a list, then a count of 32 bits whose upper half is zero here. The size
    // must therefore stay below 65536.
    const auto list = [&](int size) { return '\x0a' + u16(0) + u16(size); };
    // Lists are numbered for references as they begin: the outer one is 0 and the empty one is 1.
    // In the loop, `index` thus names the list written just before, and the new list becomes
    // `index + 1`.
    QByteArray bytes = list(count) + list(0);
    for (int index = 1; index < count; ++index)
        bytes += list(references) + ('\x07' + u16(index)).repeated(references);
    return answerWith(bytes);
}

} // namespace

TEST(Amf, ReadsAndWritesACallAsPeersDo)
{
    const Amf::Envelope call = Amf::decodeEnvelope(REQUEST);
    ASSERT_EQ(call.headers.size(), 1);
    EXPECT_EQ(call.headers[0].name, "Credentials");
    EXPECT_FALSE(call.headers[0].mustUnderstand);
    EXPECT_EQ(call.headers[0].value, Value(Record{{"userid", "tok-1"}, {"password", ""}}));
    ASSERT_EQ(call.messages.size(), 1);
    EXPECT_EQ(call.messages[0].target, "get_trends_list");
    EXPECT_EQ(call.messages[0].body, Value(ValueList{"tok-1", 0, march2016(1, 0), nullptr}));

    // Written back, the call must match byte for byte. The hex form makes a difference readable in
    // the test's output.
    EXPECT_EQ(Amf::encodeEnvelope(call).toHex(), REQUEST.toHex());
}

TEST(Amf, ReadsAnswers)
{
    const Record score{{"gameId", 126}, {"score", 14.5}};
    // The role ID 268435456 is 2^28, one more than an AMF3 integer can hold. It has to travel as a
    // double and still equal a whole number here.
    EXPECT_EQ(bodyOf(RESULT_WITH_REFERENCES),
              Value(ValueList{Record{{"username", "u1"}, {"roleid", 268435456}, {"age", -1}, {"s", score}},
                              Record{{"username", "Åsa"}, {"roleid", 300}, {"age", nullptr}, {"s", score}}}));
    // The collection around the list leaves no trace: the result is a plain list.
    EXPECT_EQ(bodyOf(RESULT_IN_COLLECTION), Value(ValueList{true, march2016(5, 10)}));
    EXPECT_EQ(bodyOf(AMF0_RESULT), Value(Record{{"loginCode", 102}, {"loginInfo", nullptr}}));
    EXPECT_EQ(bodyOf(FAULT), Value(Record{{"level", "error"}, {"code", "Denied"}, {"description", "bad token"}}));
    EXPECT_EQ(Amf::decodeEnvelope(FAULT).messages[0].target, "/1/onStatus");
}

TEST(Amf, ReadsFormsThatItNeverWrites)
{
    Record typed{{"a", 1}};
    typed.setClassName("T");
    // Each text is an AMF0 body in hex. Those that begin with 11, the marker that switches to
    // AMF3, hold an AMF3 value; the others are AMF0 throughout. An object that holds itself gets
    // null in place of the inner reference, since a value cannot contain itself.
    const std::pair<const char *, Value> cases[] = {
        {"11 0905 01 0a13 0354 0361 0401 0a01 0401", ValueList{typed, typed}}, // sealed traits, then by reference
        {"11 0903 036b 03 01 02", Record{{"k", true}, {"0", false}}},          // an array with a named member
        {"11 0d05 00 00000001 ffffffff", ValueList{1, -1}},                    // a vector of integers
        {"11 0a0b01 036d 0a00 01", Record{{"m", nullptr}}},                    // an object that holds itself
        {"03 00016d 070000 000009", Record{{"m", nullptr}}},                   // the same in AMF0
        {"08 00000000 000130 0101 000009", ValueList{true}},                   // an AMF0 array by keys
        {"10 000154 000161 003ff0000000000000 000009", typed},
        {"0b 427532f796c00000 0000", march2016(1, 0)},
    };
    for (const auto &[hex, expected] : cases)
        EXPECT_EQ(bodyOf(answerWith(QByteArray::fromHex(hex))), expected) << hex;
}

TEST(Amf, EveryKindOfValueSurvivesARoundTrip)
{
    // The length is given because the first byte is zero and would otherwise end the text.
    Record typed{{"icon", QByteArray("\0\xff", 2)}, {"again", "Åsa"}};
    typed.setClassName("Settings");
    // The typed record and "Åsa" occur more than once, so an encoder that refers back to earlier
    // values is tested as well. The comparison below holds only if `Value` counts NaN as equal to
    // NaN, unlike a plain double.
    ValueList values{Value(), nullptr, true, "", "Åsa", Ecma::NaN, -0.5, march2016(5, 10), typed, typed, ValueList()};
    // AMF3 integers grow by a byte at these edges: 127 fits in one byte and 128 needs two. From
    // 2^28 upwards, and below -2^28, a number no longer fits and must go as a double.
    for (const int edge : {1 << 7, 1 << 14, 1 << 21, 1 << 28})
        values += ValueList{edge - 1, edge, -edge, -edge - 1};

    EXPECT_EQ(Amf::decodeValue(Amf::encodeValue(values)), Value(values));
}

TEST(Amf, RefusesEveryTruncation)
{
    for (const QByteArray &envelope : ENVELOPES) {
        // Runs from no bytes at all to one byte short of the whole.
        for (qsizetype length = 0; length < envelope.size(); ++length)
            EXPECT_THROW(Amf::decodeEnvelope(envelope.first(length)), AmfError) << length;
    }
}

TEST(Amf, SurvivesRandomDamage)
{
    // The fixed seed repeats the same damage in each run, so a failure can be reproduced.
    QRandomGenerator random(7);
    int refused = 0;
    for (int round = 0; round < 20'000; ++round) {
        QByteArray bytes = ENVELOPES.at(round % ENVELOPES.size());
        // One to four bytes are hit, as the upper bound is exclusive.
        for (int damage = random.bounded(1, 5); damage > 0; --damage)
            bytes[random.bounded(bytes.size())] = char(random.bounded(256));
        try {
            // Whatever the decoder lets through must also be fit for the encoder. An exception of
            // another type is not caught and fails the test.
            for (const Amf::Message &message : Amf::decodeEnvelope(bytes).messages)
                Amf::encodeValue(message.body);
        } catch (const AmfError &) {
            ++refused;
        }
    }
    // Guards the test itself: if nothing was refused, the damage did not reach the checks.
    EXPECT_GT(refused, 0);
}

TEST(Amf, RefusesDataThatWouldExhaustStackOrMemory)
{
    // Lists nested 200,000 deep, each with one element: a decoder that recursed without a limit
    // would run out of stack. The next line does the same in AMF0.
    EXPECT_THROW(Amf::decodeValue(QByteArray::fromHex("090301").repeated(200'000) + '\x01'), AmfError);
    EXPECT_THROW(bodyOf(answerWith(QByteArray::fromHex("0a00000001").repeated(200'000) + '\x05')), AmfError);
    // A few bytes that claim 268,435,455 elements, with next to no data behind them. The line
    // below claims as many bytes.
    EXPECT_THROW(Amf::decodeValue(QByteArray::fromHex("09ffffffff01")), AmfError);
    EXPECT_THROW(Amf::decodeValue(QByteArray::fromHex("0cffffffff")), AmfError);

    // Modest sharing must still work: the last of these 8 lists unfolds to 128 copies of the empty
    // one. With 60 lists it would be 2^59, from less than 700 bytes of input.
    EXPECT_EQ(bodyOf(chainOfReferences(8, 2)).list().size(), 8);
    EXPECT_THROW(bodyOf(chainOfReferences(60, 2)), AmfError) << "doubles with every step";
    EXPECT_THROW(bodyOf(chainOfReferences(200, 1)), AmfError) << "deepens with every step";
}
