/*
 * Writes the market model to disk as text and decides at start-up which of two files, the save or
 * its backup, a session resumes from. Init must run first, because saving and loading both give up
 * without the serializer it creates. On loading, ReadSaveFile reduces a file to one state with a
 * reason, and LoadLocalSave chooses from the states of the pair. Two results outlive that call:
 * _loadProblem for the UI, and _savingRefused, which Save checks before it writes.
 */
#include "core/SaveSystem.h"

#include <filesystem>

#include "core/IOUtil.h"
#include "core/ZoneId.h"
#include "engine/DurableFile.h"
#include "engine/Log.h"

namespace core {
namespace {

// Far above any real save (a few kilobytes); a larger file is not ours.
constexpr std::uintmax_t kMaxSaveBytes = 1024 * 1024;

// The zone the market looks up in every save: the parking lot. A lane or a
// shop missing from the save (added to the game later) starts unbuilt.
std::optional<std::string> MissingRequiredZone(const SaveModel& model, const DataJsonSystem::Catalogue& catalogue) {
  if (catalogue.Contains(ZoneId::kParking) && !model.zones.Contains(ZoneId::kParking))
    return std::string(ZoneId::kParking);
  return std::nullopt;
}

}  // namespace

void SaveSystem::Init(std::string persistentDataPath) {
  _folder = std::move(persistentDataPath);
  _jsonSystem = std::make_unique<JsonSystem>();
}

std::string SaveSystem::GetPath(const std::string& folder, const std::string& name) {
  return folder + "/Save" + name + ".bytes";
}

bool SaveSystem::Save(const SaveModel& model) {
  if (!_jsonSystem) {
    engine::Log::Error("CAN NOT SAVE");
    return false;
  }
  if (_folder.empty()) return false;  // a session kept in memory only
  // LoadLocalSave sets this when a file exists but could not be opened. It holds until the next
  // load clears it, so Save keeps returning false and the unopened file stays untouched.
  if (!_savingRefused.empty()) {
    engine::Log::Warning("NOT SAVED: " + _savingRefused);
    return false;
  }
  return SaveInDevice(_jsonSystem->SerializeObject(model));
}

bool SaveSystem::SaveInDevice(const std::string& text) {
  const std::string path = SavePath();
  // The folder is flushed once, after the new file is renamed in: that
  // makes both renames durable. A crash in between leaves the backup and the
  // finished temporary file, and the loader takes the backup.
  std::error_code renameError;
  // Skipped when there is no main file: if a failed write left nothing at path, the next attempt
  // does not disturb the backup made earlier. The error_code overload reports a failed rename
  // without throwing, and the write below still goes ahead.
  if (IOUtil::ExistsFile(path)) std::filesystem::rename(path, BackupPath(), renameError);
  if (renameError) {
    engine::Log::Warning("Could not keep the previous save " + path + " as " + BackupPath() + " (" +
                         renameError.message() + "); saving without a backup");
  }
  std::string error;
  if (!IOUtil::SaveToFile(path, text, &error)) {
    // Say only what is true: there may be no backup, and space may not be the cause.
    const std::string kept =
        IOUtil::ExistsFile(BackupPath()) ? " The previous save is kept as " + BackupPath() + "." : std::string();
    engine::Log::Error("CAN NOT SAVE: " + error + "." + kept +
                       " Check that the data folder is writable and has free space; the next save tries again.");
    return false;
  }
  engine::Log::Info("SAVE OK");
  return true;
}

// Tests presence only: a damaged save counts, a lone backup does not.
bool SaveSystem::IsLocalSaveAvailable() const { return !_folder.empty() && IOUtil::ExistsFile(SavePath()); }

// Copies that KeepAside renamed to ".damaged" stay on disk.
void SaveSystem::DeleteData() {
  IOUtil::RemoveFile(SavePath());
  IOUtil::RemoveFile(BackupPath());
}

// Needs _jsonSystem to be set, which LoadLocalSave checks before calling. A file that is not there
// returns the default outcome, Missing with no reason.
SaveSystem::ReadOutcome SaveSystem::ReadSaveFile(const std::string& path,
                                                 const DataJsonSystem::Catalogue& catalogue) const {
  ReadOutcome outcome;
  if (!IOUtil::ExistsFile(path)) return outcome;
  // Asked before reading, because the two failures are treated differently: LoadLocalSave moves a
  // Bad file aside but leaves an Unopenable one in place.
  if (std::string why = IOUtil::WhyNotOpenable(path); !why.empty()) {
    outcome.state = FileState::Unopenable;
    outcome.reason = std::move(why);
    return outcome;
  }
  // From here each early return means Bad; Good is set only after the last check.
  outcome.state = FileState::Bad;
  std::error_code sizeError;
  const std::uintmax_t bytes = std::filesystem::file_size(path, sizeError);
  // Checked before loading, so an oversized file is not pulled into memory. Exactly 1048576 bytes
  // still passes. If the size query fails, the read below decides instead.
  if (!sizeError && bytes > kMaxSaveBytes) {
    outcome.reason = "the file is " + std::to_string(bytes) + " bytes, more than a save can be";
    return outcome;
  }
  auto text = IOUtil::LoadStringFromFile(path);
  if (!text) {
    outcome.reason = "the file cannot be read";
    return outcome;
  }
  if (text->empty()) {
    outcome.reason = "the file is empty";
    return outcome;
  }
  try {
    outcome.model = _jsonSystem->DeserializeObject(*text);
  } catch (const SaveFormatError& e) {
    outcome.reason = e.what();
    return outcome;
  }
  if (auto missing = MissingRequiredZone(outcome.model, catalogue)) {
    outcome.reason = "zone \"" + *missing + "\" of the game data is missing";
    return outcome;
  }
  // The model is already filled in when this check or the one above fails, so callers must look at
  // state before they use it.
  if (auto outOfRange = outcome.model.FindValueOutOfRange(catalogue)) {
    outcome.reason = *outOfRange;
    return outcome;
  }
  outcome.state = FileState::Good;
  return outcome;
}

// Tries path + ".damaged", then "-2" up to "-999", and takes the first free name, so earlier kept
// files are not overwritten. Returns an empty string when the move fails or no name is free.
std::string SaveSystem::KeepAside(const std::string& path) {
  for (int attempt = 1; attempt < 1000; ++attempt) {
    const std::string candidate = path + ".damaged" + (attempt == 1 ? std::string() : "-" + std::to_string(attempt));
    if (IOUtil::ExistsFile(candidate)) continue;
    return engine::DurableFile::Move(path, candidate) ? candidate : std::string();
  }
  return {};
}

std::optional<SaveModel> SaveSystem::LoadLocalSave(const DataJsonSystem::Catalogue& catalogue) {
  // Cleared before the early return, so a repeated load does not inherit the problem or the saving
  // ban of the one before.
  _loadProblem.reset();
  _savingRefused.clear();
  if (_folder.empty() || !_jsonSystem) return std::nullopt;
  const std::string path = SavePath();
  const std::string backupPath = BackupPath();

  ReadOutcome main = ReadSaveFile(path, catalogue);
  // A good save wins at once; the backup is not even read.
  if (main.state == FileState::Good) return std::move(main.model);
  if (main.state == FileState::Unopenable) {
    // Not damage: left where it is, and never overwritten this session.
    LoadProblem problem;
    problem.damagedFile = path;
    problem.reason = main.reason;
    problem.message = "The save " + path + " cannot be opened (" + main.reason +
                      "); it is left as it is and this session plays a new game without saving. Make the file "
                      "readable by the game and start again to play on from it.";
    _savingRefused = "the save " + path + " could not be opened at start-up (" + main.reason + ")";
    engine::Log::Error(problem.message);
    _loadProblem = std::move(problem);
    return std::nullopt;
  }

  ReadOutcome backup = ReadSaveFile(backupPath, catalogue);
  // Missing with a good backup is what an interruption between the two renames of SaveInDevice
  // leaves. It is logged as a warning and sets no LoadProblem.
  if (main.state == FileState::Missing) {
    if (backup.state == FileState::Missing) return std::nullopt;  // a new game
    if (backup.state == FileState::Good) {
      engine::Log::Warning("The save " + path + " is missing (the last save was interrupted); loaded its backup " +
                           backupPath);
      return std::move(backup.model);
    }
  }

  // Reached when the main save is Bad, or when it is Missing and the backup is Bad or Unopenable.
  LoadProblem problem;
  std::string message;
  if (main.state == FileState::Bad) {
    problem.damagedFile = path;
    problem.reason = main.reason;
    // Once the damaged file is moved away, the next save finds nothing at path and so does not
    // rename it over the backup.
    problem.keptAs = KeepAside(path);
    message = "The save " + path + " could not be read (" + main.reason + "); " +
              (problem.keptAs.empty() ? "it could not be moved aside" : "it was kept as " + problem.keptAs);
  } else {
    problem.damagedFile = backupPath;
    problem.reason = backup.reason;
    message = "The save " + path + " is missing";
  }

  std::optional<SaveModel> loaded;
  if (backup.state == FileState::Good) {
    problem.backupLoaded = true;
    message += "; loaded the backup " + backupPath + " instead.";
    loaded = std::move(backup.model);
  } else if (backup.state == FileState::Unopenable) {
    // Without this, the first save would write a new main file and the second would rename that
    // one over the backup.
    _savingRefused = "the backup " + backupPath + " could not be opened at start-up (" + backup.reason + ")";
    message += "; its backup " + backupPath + " cannot be opened (" + backup.reason +
               ") and is left as it is; a new game was started and this session does not save.";
  } else if (backup.state == FileState::Bad) {
    const std::string backupKept = KeepAside(backupPath);
    // keptAs belongs to damagedFile. When the main save was Bad it already names that file's copy,
    // so the backup's new name goes into the message only.
    if (main.state == FileState::Missing) problem.keptAs = backupKept;
    message += "; its backup " + backupPath + " could not be read either (" + backup.reason + ")" +
               (backupKept.empty() ? "" : " and was kept as " + backupKept) + "; a new game was started.";
  } else {
    message += "; there is no backup, so a new game was started.";
  }
  problem.message = message;
  engine::Log::Error(message);
  _loadProblem = std::move(problem);
  return loaded;
}

SaveModel SaveSystem::LoadMarketView(const DataJsonSystem::Catalogue& catalogue) {
  // A returned model does not mean that all went well: loadProblem() is also set when a damaged
  // save was replaced by its backup.
  if (auto model = LoadLocalSave(catalogue)) return std::move(*model);
  return SaveModel::CreateInitialModel(catalogue);
}

}  // namespace core
