// libFuzzer entry for the binary record reader: any input either reads as a graph or throws NrbfError.
// A graph that reads must write again, and the written bytes must read back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/io/NrbfError.h"
#include "engine/io/NrbfReader.h"
#include "engine/io/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::NrbfGraph graph;
    try {
        graph = engine::NrbfReader::Read(std::span(data, size));
    } catch (const engine::NrbfError&) {
        return 0;
    }
    const std::vector<std::uint8_t> written = engine::NrbfWriter::Write(graph);
    const std::vector<std::uint8_t> again = engine::NrbfWriter::Write(engine::NrbfReader::Read(written));
    if (written != again) std::abort();
    return 0;
}
