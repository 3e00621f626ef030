#include <iostream>

#include "engine/log/Log.h"

int main() {
    engine::Log::Info("bloomhold: engine demo not built yet");
    std::cout << "bloomhold\n";
    return 0;
}
