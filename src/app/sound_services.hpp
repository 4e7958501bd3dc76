#pragma once

/// The order in which the application starts, steps and stops the parts of the sound system.
namespace kx::sound_services {

/// The service, the driver, the streams and the native library.
void Start();
void Stop();

/// The manager of the sound ports, which needs the language to be set.
void StartManager();
void StepManager(float rate);
void StopManager();

/// Once a frame: decodes the streams and carries out the sound effects that were asked for.
void Step();
/// Silences everything for good.
void OnApplicationQuit();

}  // namespace kx::sound_services
