// The native inbox's messages as a hostile native side could send them: any target, method and
// argument text, delivered at a frame's step 1 to the bridge's receiver, is handled or logged
// and dropped; the game never crashes or throws out of the frame.
//
// Input: records separated by NUL bytes, each "method\x1Fargument" for the bridge's object
// ("CrossAndroidObject"), or "@target\x1Fmethod\x1Fargument" for any other object.

#include <cstdint>
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/log/Log.h"
#include "engine/native/NativeService.h"
#include "engine/prefs/Prefs.h"
#include "foundation/core/Singleton.h"
#include "foundation/tables/ConfigTables.h"
#include "platform/native/CrossAndroid.h"

namespace {

struct Game {
    Game() {
        engine::Log::SetEchoEnabled(false);
        bloomhold::ConfigTables::Install(std::make_shared<const bloomhold::ConfigTables>());
        runner = std::make_unique<engine::HeadlessRunner>();
        service = &engine::NativeService::Install(runner->engine());
        (void)bloomhold::CrossAndroid::Instance();
    }
    engine::ScopedMemoryPrefs prefs;
    std::unique_ptr<engine::HeadlessRunner> runner;
    engine::NativeService* service = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game* game = new Game();  // one game for the whole run, as on a phone
    fuzz::Input in(data, size);
    int messages = 0;
    while (!in.Empty() && messages++ < 64) {
        std::string one = in.Piece('\0');
        fuzz::Input parts(reinterpret_cast<const std::uint8_t*>(one.data()), one.size());
        std::string target(bloomhold::CrossAndroid::kObjectName);
        if (!one.empty() && one.front() == '@') {
            (void)parts.Byte();
            target = parts.Piece('\x1F');
        }
        std::string method = parts.Piece('\x1F');
        game->service->Inbox()->Post(std::move(target), std::move(method), std::string(parts.Rest()));
    }
    game->runner->Step();
    return 0;
}
