#pragma once
// The library's start-up entry: the platform glue calls it once while the
// library is being loaded. It logs its own name (tag "main") and creates the
// application object, which registers itself with the engine.
extern "C" void velmora_app_init(void* javaEnv);
