// One libFuzzer target per reader of outside input; LUMIVANE_FUZZ_READER names the reader.
#include "support/OutsideInputReaders.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
const OutsideInputReaders::Reader *reader = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The readers' texts come from the string tables, which want an application.
    static QCoreApplication application(*argc, *argv);
    reader = OutsideInputReaders::named(QStringLiteral(LUMIVANE_FUZZ_READER));
    if (!reader) {
        std::fprintf(stderr, "No reader named %s\n", LUMIVANE_FUZZ_READER);
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    reader->read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
