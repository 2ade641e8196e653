// Google Benchmark for the parts of a reading that need no window: the Kua number, the profile
// lookup, composing the report and the reading file's text encoding.
#include "reckoning/KuaNumber.h"
#include "reckoning/KuaProfile.h"
#include "reckoning/Reckoning.h"
#include "report/ReportDocument.h"
#include "report/TextEncoding.h"

#include <QLocale>
#include <QString>

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

using namespace velmora;

velmora::KuaReading ReckonedReading(std::string_view year, bool male) {
    return MakeReading({.name = "Mary Smith", .male = male, .day = "14", .month = "July", .year = year});
}

void BM_CalculateKuaNumber(benchmark::State& state) {
    constexpr std::array<std::string_view, 8> Digits{"00", "19", "37", "50", "69", "84", "99", "42"};
    std::size_t index = 0;
    for (auto _ : state) {
        const auto number = CalculateKuaNumber(Digits[index % Digits.size()], index % 2 ? "Male" : "Female");
        benchmark::DoNotOptimize(number);
        ++index;
    }
}
BENCHMARK(BM_CalculateKuaNumber);

void BM_FillKuaProfile(benchmark::State& state) {
    KuaReading reading = ReckonedReading("1969", true);
    int number = 1;
    for (auto _ : state) {
        FillKuaProfile(reading, number);
        benchmark::DoNotOptimize(reading);
        number = number % 9 + 1;
    }
}
BENCHMARK(BM_FillKuaProfile);

void BM_ComposeReport(benchmark::State& state) {
    const KuaReading reading = ReckonedReading("1984", false);
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    for (auto _ : state) {
        const QList<ReportRun> runs = ComposeReport(reading, locale);
        benchmark::DoNotOptimize(runs.constData());
    }
}
BENCHMARK(BM_ComposeReport);

// A name of typical length with letters the code page carries and one it does not.
const QString Name = QStringLiteral(u"Zoë Ångström-Müller \u4E2D");

void BM_EncodeText(benchmark::State& state) {
    for (auto _ : state) {
        const QByteArray bytes = EncodeText(Name);
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(BM_EncodeText);

void BM_DecodeText(benchmark::State& state) {
    const QByteArray bytes = EncodeText(Name);
    for (auto _ : state) {
        const QString text = DecodeText(bytes);
        benchmark::DoNotOptimize(text.constData());
    }
}
BENCHMARK(BM_DecodeText);

} // namespace

BENCHMARK_MAIN();
