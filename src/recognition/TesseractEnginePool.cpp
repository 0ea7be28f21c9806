#include "recognition/TesseractEnginePool.h"

#include "platform/TesseractEngine.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <mutex>

#include <malloc.h>

namespace {
// A Latin engine takes about 10 MB (English and Spanish), a Japanese one 32 MB and a Traditional
// Chinese one 47 MB. Chinese lines cost the most to read, in time per character and on the screens
// this program is used on, Japanese ones next: a dense terminal holds four sentence-long lines of
// Chinese and three of Japanese, and they are read side by side. With two English engines, three
// Japanese and four Chinese ones the whole program stays near 425 MB with every engine warm, within
// 450 MB; a fifth Chinese engine would take it past.
constexpr int kMostLatinEngines = 2;
constexpr int kMostJapaneseEngines = 3;
constexpr int kMostChineseEngines = 4;

// The pools unloaded while engines were still loading or reading, and their loaders. The
// process waits for those engines as it exits, before the static objects go: Tesseract's shared
// dictionaries are among them, and an engine must not be loaded or freed after they are
// destroyed. Only the line or the engine each one had begun is left to finish, so this is short.
struct Lingering
{
    std::mutex mutex;
    std::vector<std::function<void()>> waits;
    std::vector<std::unique_ptr<QThreadPool>> loaders;
};

Lingering &lingering()
{
    // Never destroyed: it is read after the static objects have begun to go.
    static auto *instance = new Lingering;
    return *instance;
}

void waitForLingering()
{
    Lingering &all = lingering();
    std::lock_guard lock(all.mutex);
    for (const std::function<void()> &wait : all.waits)
        wait();
    for (const std::unique_ptr<QThreadPool> &pool : all.loaders)
        pool->waitForDone();
}

// Exit handlers run in the reverse order of their registration, among the destructors of the
// static objects made before them. The shared dictionaries are made as the first engine loads,
// so a wait registered only when a pool is unloaded could come too late for an engine still
// loading then; registered once more after an engine has loaded, it runs before they go.
void waitAtExit()
{
    std::atexit(waitForLingering);
}
} // namespace

TesseractEnginePool::Size TesseractEnginePool::sizeFor(int cores)
{
    const int half = std::max(1, cores / 2);
    return {std::min(half, kMostLatinEngines), std::min(half, kMostJapaneseEngines),
            std::min(half, kMostChineseEngines)};
}

TesseractEnginePool::TesseractEnginePool(Size size)
    : size(size)
{
    loaders->setMaxThreadCount(4);
}

TesseractEnginePool::~TesseractEnginePool()
{
    unload();
}

void TesseractEnginePool::unload()
{
    std::vector<std::unique_ptr<TesseractEngine>> idle;
    {
        QMutexLocker lock(&shelves->mutex);
        if (shelves->unloaded)
            return;
        // Engines still reading when the program quits are freed as they come back (see
        // giveBack), and engines still loading as they finish (see finishLoading); kept until
        // the static objects go, they would outlive the dictionaries they share.
        shelves->unloaded = true;
        for (auto &[language, shelf] : shelves->byLanguage) {
            shelf.usable -= int(shelf.idle.size());
            std::move(shelf.idle.begin(), shelf.idle.end(), std::back_inserter(idle));
            shelf.idle.clear();
        }
        shelves->changed.wakeAll();
    }
    idle.clear();
    loaders->waitForDone(unloadWaitMs);
    if (shelves->hasOutstanding()) {
        Lingering &all = lingering();
        std::lock_guard lock(all.mutex);
        all.waits.push_back([shelves = shelves] { shelves->waitForOutstanding(); });
        // Destroying the loaders would wait for them after all.
        all.loaders.push_back(std::move(loaders));
        waitAtExit();
    }
}

bool TesseractEnginePool::isUnloaded() const
{
    return shelves->isUnloaded();
}

int TesseractEnginePool::engineCount() const
{
    return size.latin + size.japanese + size.chinese;
}

int TesseractEnginePool::countOf(RecognitionLanguage language) const
{
    switch (language) {
    case RecognitionLanguage::latin:
        return size.latin;
    case RecognitionLanguage::japanese:
        return size.japanese;
    case RecognitionLanguage::traditionalChinese:
        break;
    }
    return size.chinese;
}

void TesseractEnginePool::load()
{
    QMutexLocker lock(&shelves->mutex);
    if (started || shelves->unloaded)
        return;
    started = true;
    // One engine of each language first, so that the first capture can start as early as
    // possible; the others follow.
    std::vector<RecognitionLanguage> order;
    const int rounds = std::max({size.latin, size.japanese, size.chinese});
    for (int round = 0; round < rounds; ++round) {
        for (RecognitionLanguage language : kRecognitionLanguages) {
            if (round < countOf(language))
                order.push_back(language);
        }
    }
    for (RecognitionLanguage language : order) {
        ++shelves->byLanguage[language].loading;
        ++shelves->outstanding;
        loaders->start([shelves = shelves, language] {
            // An unload stops the loaders between engines: no new one starts loading.
            shelves->finishLoading(language,
                                   shelves->isUnloaded() ? nullptr
                                                         : std::make_unique<TesseractEngine>(
                                                             tesseractLanguages(language)));
        });
    }
}

void TesseractEnginePool::Shelves::finishLoading(RecognitionLanguage language,
                                                 std::unique_ptr<TesseractEngine> engine)
{
    if (engine && engine->isLoaded()) {
        static std::once_flag loaded;
        std::call_once(loaded, waitAtExit);
    }
    QMutexLocker lock(&mutex);
    Shelf &shelf = byLanguage[language];
    --shelf.loading;
    if (unloaded) {
        lock.unlock();
        release(std::move(engine));
        return;
    }
    --outstanding;
    if (engine->isLoaded()) {
        ++shelf.usable;
        shelf.idle.push_back(std::move(engine));
    }
    changed.wakeAll();
    // Loading leaves large decompression buffers behind in the loader threads' heaps.
    if (std::all_of(byLanguage.begin(), byLanguage.end(),
                    [](const auto &entry) { return entry.second.loading == 0; }))
        malloc_trim(0);
}

void TesseractEnginePool::Shelves::release(std::unique_ptr<TesseractEngine> engine)
{
    engine.reset();
    QMutexLocker lock(&mutex);
    --outstanding;
    changed.wakeAll();
}

bool TesseractEnginePool::Shelves::isUnloaded()
{
    QMutexLocker lock(&mutex);
    return unloaded;
}

bool TesseractEnginePool::Shelves::hasOutstanding()
{
    QMutexLocker lock(&mutex);
    return outstanding > 0;
}

void TesseractEnginePool::Shelves::waitForOutstanding()
{
    QMutexLocker lock(&mutex);
    while (outstanding > 0)
        changed.wait(&mutex);
}

TesseractEnginePool::Lease TesseractEnginePool::acquire(RecognitionLanguage language)
{
    load();
    QMutexLocker lock(&shelves->mutex);
    Shelf &shelf = shelves->byLanguage[language];
    while (shelf.idle.empty()) {
        if (shelves->unloaded || (shelf.loading == 0 && shelf.usable == 0))
            return {};
        shelves->changed.wait(&shelves->mutex);
    }
    std::unique_ptr<TesseractEngine> engine = std::move(shelf.idle.back());
    shelf.idle.pop_back();
    ++shelves->outstanding;
    return Lease(this, language, std::move(engine));
}

void TesseractEnginePool::giveBack(RecognitionLanguage language,
                                   std::unique_ptr<TesseractEngine> engine)
{
    QMutexLocker lock(&shelves->mutex);
    Shelf &shelf = shelves->byLanguage[language];
    if (shelves->unloaded) {
        --shelf.usable;
        lock.unlock();
        shelves->release(std::move(engine));
        return;
    }
    --shelves->outstanding;
    shelf.idle.push_back(std::move(engine));
    shelves->changed.wakeAll();
}

TesseractEnginePool::Lease::Lease(TesseractEnginePool *pool, RecognitionLanguage language,
                                  std::unique_ptr<TesseractEngine> engine)
    : pool(pool)
    , language(language)
    , engine(std::move(engine))
{ }

TesseractEnginePool::Lease::Lease(Lease &&other) noexcept
    : pool(other.pool)
    , language(other.language)
    , engine(std::move(other.engine))
{ }

TesseractEnginePool::Lease &TesseractEnginePool::Lease::operator=(Lease &&other) noexcept
{
    if (this != &other) {
        if (engine)
            pool->giveBack(language, std::move(engine));
        pool = other.pool;
        language = other.language;
        engine = std::move(other.engine);
    }
    return *this;
}

TesseractEnginePool::Lease::~Lease()
{
    if (engine)
        pool->giveBack(language, std::move(engine));
}
