#pragma once

#include "recognition/RecognitionLanguage.h"

#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include <map>
#include <memory>
#include <vector>

class TesseractEngine;

// Warm engines for every recognition language, a few of each, so that several lines are read
// at once. They load on background threads; a caller that needs one waits for it.
class TesseractEnginePool
{
public:
    // How many engines of each language to keep: they follow the cores, with caps that keep
    // every engine warm within about 450 MB.
    struct Size
    {
        int latin = 1;
        int japanese = 1;
        int chinese = 1;
    };
    static Size sizeFor(int cores);

    // Hands an engine back to the pool when it goes out of scope.
    class Lease
    {
    public:
        Lease() = default;
        Lease(TesseractEnginePool *pool, RecognitionLanguage language,
              std::unique_ptr<TesseractEngine> engine);
        Lease(Lease &&other) noexcept;
        Lease &operator=(Lease &&other) noexcept;
        ~Lease();
        TesseractEngine *operator->() const { return engine.get(); }
        explicit operator bool() const { return engine != nullptr; }

    private:
        TesseractEnginePool *pool = nullptr;
        RecognitionLanguage language = RecognitionLanguage::latin;
        std::unique_ptr<TesseractEngine> engine;
    };

    explicit TesseractEnginePool(Size size);
    ~TesseractEnginePool();

    // Starts loading every engine on background threads and returns at once.
    void load();
    // Waits for an idle engine of the language; empty when none of them could be loaded.
    Lease acquire(RecognitionLanguage language);
    // Frees the idle engines, and every busy one as it comes back; later callers get no engine.
    // Loaders start no further engine, and the engines still loading are waited for at most
    // unloadWaitMs, so a quit right after launch stays quick; one that finishes loading or
    // reading later is freed at once, and the process waits for it only as it exits. Tesseract's
    // shared dictionaries must outlive every engine, so this runs before the program's static
    // objects are destroyed.
    void unload();
    static constexpr int unloadWaitMs = 700;
    bool isUnloaded() const;
    // The most lines that can be read at the same time, in all and with one language's engines.
    int engineCount() const;
    int countOf(RecognitionLanguage language) const;

private:
    void giveBack(RecognitionLanguage language, std::unique_ptr<TesseractEngine> engine);

    struct Shelf
    {
        std::vector<std::unique_ptr<TesseractEngine>> idle;
        int loading = 0;
        int usable = 0;
    };
    // What the loaders touch. They hold it themselves, so a load that outlasts the unload's wait
    // finds it still there after the pool is gone.
    struct Shelves
    {
        QMutex mutex;
        QWaitCondition changed;
        std::map<RecognitionLanguage, Shelf> byLanguage;
        bool unloaded = false;
        // Engines loading or leased out: after an unload, each is freed as it comes back.
        int outstanding = 0;

        // engine is none when the load was skipped.
        void finishLoading(RecognitionLanguage language, std::unique_ptr<TesseractEngine> engine);
        // Frees an engine of an unloaded pool.
        void release(std::unique_ptr<TesseractEngine> engine);
        bool isUnloaded();
        bool hasOutstanding();
        void waitForOutstanding();
    };

    const Size size;
    // Handed over to the wait at exit when an engine outlasts the unload's wait, so destroying
    // the pool does not wait for its loaders after all.
    std::unique_ptr<QThreadPool> loaders = std::make_unique<QThreadPool>();
    const std::shared_ptr<Shelves> shelves = std::make_shared<Shelves>();
    bool started = false;
};
