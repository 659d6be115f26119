// The key book's cost as enclosures come and go: two twins of one serial, in each cycle one of
// them leaves and another of that serial arrives at its number in one rescan (each told apart by
// what it holds), so that every cycle gives a new twin key and lets one go.
//
// - TwinCycle: one such listing on a book that has seen 20,000 cycles, against one on a book that
//   has seen 10 (put back to that state before each batch of 10, outside the clock), measured as
//   CPU time of the thread, batch by batch, alternately in the same loop. The counter `ratio` is the first's time over
//   the second's (goal: at most 1.2, `goal`); `size_long` and `size_short` are the books' sizes
//   (keys, owners and places remembered) after the run, `listing_us` one listing's CPU time on
//   the long-used book.

#include "SerialKeyBook.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

using Nolva::Platform::SerialKeyBook;

constexpr int LongCycles = 20000;
constexpr int ShortCycles = 10;
constexpr int Batch = 10; // cycles per measured batch; the short-used book is put back before each

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// A book and the twins it lists: a serial of its own at place 0 beside the twins at 1 and 2.
class Shelf
{
public:
    Shelf()
        : m_book(SerialKeyBook::Identity::Serial)
    {
        m_entries = {entry("NVOWN0001", "0", "own"), entry("NVSAME0001", "1", "twin 0"),
                     entry("NVSAME0001", "2", "twin 1")};
        m_book.list(m_entries);
    }

    // One twin leaves and a new one takes its number, in one rescan.
    void cycle()
    {
        const std::size_t at = 1 + (m_arrivals % 2);
        m_entries[at].holds = "twin " + std::to_string(2 + m_arrivals++);
        m_book.rescanned();
        benchmark::DoNotOptimize(m_book.list(m_entries).keys);
    }

    std::size_t size() const { return m_book.size(); }

private:
    static SerialKeyBook::Entry entry(const std::string &serial, const std::string &place,
                                      const std::string &holds)
    {
        SerialKeyBook::Entry made{{serial, serial}, serial, place};
        made.holds = holds;
        return made;
    }

    SerialKeyBook m_book;
    std::vector<SerialKeyBook::Entry> m_entries;
    unsigned long m_arrivals = 0;
};

void TwinCycle(benchmark::State &state)
{
    Shelf used;
    for (int n = 0; n < LongCycles; ++n)
        used.cycle();
    Shelf fresh;
    for (int n = 0; n < ShortCycles; ++n)
        fresh.cycle();
    const Shelf freshState = fresh;

    double longTime = 0;
    double shortTime = 0;
    for (auto _ : state) {
        double start = threadSeconds();
        for (int n = 0; n < Batch; ++n)
            used.cycle();
        longTime += threadSeconds() - start;
        fresh = freshState;
        start = threadSeconds();
        for (int n = 0; n < Batch; ++n)
            fresh.cycle();
        shortTime += threadSeconds() - start;
    }
    state.SetItemsProcessed(state.iterations() * Batch);
    state.counters["ratio"] = shortTime > 0 ? longTime / shortTime : 0;
    state.counters["goal"] = 1.2;
    const double listings = double(state.iterations()) * Batch;
    state.counters["listing_us"] = listings > 0 ? longTime / listings * 1e6 : 0;
    state.counters["size_long"] = double(used.size());
    state.counters["size_short"] = double(freshState.size());
}
BENCHMARK(TwinCycle);

} // namespace

BENCHMARK_MAIN();
