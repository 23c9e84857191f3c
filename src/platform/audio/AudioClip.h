#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace audio {

/// A sound asset: a WAV file, its name (the file name without ".wav") and its
/// length. Clips are loaded once by `AudioSystem` and live as long as it.
class AudioClip {
 public:
  AudioClip(std::string name, std::filesystem::path file, double length)
      : name_(std::move(name)), file_(std::move(file)), length_(length) {}

  /// Reads `file`; null (with a warning) when it is not a readable WAV.
  static std::unique_ptr<AudioClip> LoadWav(const std::filesystem::path& file);

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }
  /// Seconds of sound.
  double length() const { return length_; }

 private:
  std::string name_;
  std::filesystem::path file_;
  double length_;
};

}  // namespace audio
