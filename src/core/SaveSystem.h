#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/DataJsonSystem.h"
#include "core/JsonSystem.h"
#include "core/SaveModel.h"

namespace core {

// Saves the live market state to the save file and reads it back at
// start-up. The file is "SaveSave.bytes" in the persistent data folder;
// each save keeps the previous one beside it as "SaveSave.bytes.bak". A
// file that cannot be read is never overwritten: it is kept aside under a
// new name, the backup is loaded when it is good, else a new game starts.
class SaveSystem {
 public:
  // What start-up found wrong with the save on disk, for the UI to tell.
  struct LoadProblem {
    std::string damagedFile;
    std::string keptAs;  // empty when it could not be moved
    std::string reason;
    bool backupLoaded = false;
    std::string message;  // the error line that was logged
  };

  // `persistentDataPath` empty: nothing is kept on disk.
  void Init(std::string persistentDataPath);
  bool IsInitialized() const { return _jsonSystem != nullptr; }

  // Writes `model` as the save. False when nothing was written.
  bool Save(const SaveModel& model);
  // Writes a save text durably, keeping the previous save as the backup.
  bool SaveInDevice(const std::string& text);

  bool IsLocalSaveAvailable() const;
  // The saved state, or none for a new game. Recovers from a damaged file
  // (see the class comment); needs the catalogue to check the zones.
  std::optional<SaveModel> LoadLocalSave(const DataJsonSystem::Catalogue& catalogue);
  // The saved state, or the initial state of a new game.
  SaveModel LoadMarketView(const DataJsonSystem::Catalogue& catalogue);
  // Removes the save and its backup.
  void DeleteData();

  // folder + "/Save" + name + ".bytes".
  static std::string GetPath(const std::string& folder, const std::string& name);
  std::string SavePath() const { return GetPath(_folder, "Save"); }
  std::string BackupPath() const { return SavePath() + ".bak"; }

  // Set when start-up found the save damaged.
  const std::optional<LoadProblem>& loadProblem() const { return _loadProblem; }

  SaveModel lastSaveModel;

 private:
  // Unopenable: there, but the game may not read it (permissions); it is
  // not ours to move or overwrite.
  enum class FileState { Missing, Good, Bad, Unopenable };
  struct ReadOutcome {
    FileState state = FileState::Missing;
    SaveModel model;
    std::string reason;
  };
  ReadOutcome ReadSaveFile(const std::string& path, const DataJsonSystem::Catalogue& catalogue) const;
  static std::string KeepAside(const std::string& path);

  std::unique_ptr<JsonSystem> _jsonSystem;
  std::string _folder;
  std::optional<LoadProblem> _loadProblem;
  // Set when the save could not be opened: this session writes no save, so
  // that the file the player may still restore is not replaced.
  std::string _savingRefused;
};

}  // namespace core
