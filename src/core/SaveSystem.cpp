#include "core/SaveSystem.h"

#include <filesystem>

#include "agents/ParkingVisualModel.h"
#include "core/GamePlaySytem.h"
#include "core/IOUtil.h"
#include "core/MarketSystem.h"
#include "economy/CheckoutModel.h"
#include "economy/CheckoutSystem.h"
#include "economy/GeneratorModel.h"
#include "economy/MarketView.h"
#include "engine/DurableFile.h"
#include "engine/Log.h"

namespace core {
namespace {

constexpr const char* kParkingId = "PARKING";

// The zones the market looks up in every save: the parking lot and the lanes.
std::optional<std::string> MissingRequiredZone(const SaveModel& model, const DataJsonSystem::Catalogue& catalogue) {
  for (const auto& [zoneId, record] : catalogue) {
    const bool required = zoneId == kParkingId || economy::CheckoutSystem::LaneNumber(zoneId).has_value();
    if (required && !model.zones.Contains(zoneId)) return zoneId;
  }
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

bool SaveSystem::Save() {
  const GamePlaySytem* root = GamePlaySytem::instance;
  if (!root) return false;
  const MarketSystem* market = root->marketSystem ? root->marketSystem : MarketSystem::_instance;
  // Before the market has loaded there is nothing to save, and writing then
  // would replace a good save by an empty market.
  if (!market || !market->_view || !market->_view->IsLoaded()) return false;
  const int now = root->_serverTimer ? root->_serverTimer->GetServerTimestamp() : 0;
  return Save(GetSaveModel(*market->_view, now));
}

bool SaveSystem::Save(const SaveModel& model) {
  if (!_jsonSystem) {
    engine::Log::Error("CAN NOT SAVE");
    return false;
  }
  if (_folder.empty()) return false;  // a session kept in memory only
  return SaveInDevice(_jsonSystem->SerializeObject(model));
}

bool SaveSystem::SaveInDevice(const std::string& text) {
  const std::string path = SavePath();
  // The folder is flushed once, after the new file is renamed in: that
  // makes both renames durable. A crash in between leaves the backup and the
  // finished temporary file, and the loader takes the backup.
  std::error_code renameError;
  if (IOUtil::ExistsFile(path)) std::filesystem::rename(path, BackupPath(), renameError);
  if (renameError) {
    engine::Log::Warning("Could not keep the previous save " + path + " as " + BackupPath() + " (" +
                         renameError.message() + "); saving without a backup");
  }
  std::string error;
  if (!IOUtil::SaveToFile(path, text, &error)) {
    engine::Log::Error("CAN NOT SAVE: " + error + ". The previous save is kept as " + BackupPath() +
                       "; free some space on the device and the next save will write it again.");
    return false;
  }
  engine::Log::Info("SAVE OK");
  return true;
}

bool SaveSystem::IsLocalSaveAvailable() const { return !_folder.empty() && IOUtil::ExistsFile(SavePath()); }

void SaveSystem::DeleteData() {
  IOUtil::RemoveFile(SavePath());
  IOUtil::RemoveFile(BackupPath());
}

SaveSystem::ReadOutcome SaveSystem::ReadSaveFile(const std::string& path,
                                                 const DataJsonSystem::Catalogue& catalogue) const {
  ReadOutcome outcome;
  if (!IOUtil::ExistsFile(path)) return outcome;
  outcome.state = FileState::Bad;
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
  outcome.state = FileState::Good;
  return outcome;
}

std::string SaveSystem::KeepAside(const std::string& path) {
  for (int attempt = 1; attempt < 1000; ++attempt) {
    const std::string candidate = path + ".damaged" + (attempt == 1 ? std::string() : "-" + std::to_string(attempt));
    if (IOUtil::ExistsFile(candidate)) continue;
    return engine::DurableFile::Move(path, candidate) ? candidate : std::string();
  }
  return {};
}

std::optional<SaveModel> SaveSystem::LoadLocalSave(const DataJsonSystem::Catalogue& catalogue) {
  _loadProblem.reset();
  if (_folder.empty() || !_jsonSystem) return std::nullopt;
  const std::string path = SavePath();
  const std::string backupPath = BackupPath();

  ReadOutcome main = ReadSaveFile(path, catalogue);
  if (main.state == FileState::Good) return std::move(main.model);

  ReadOutcome backup = ReadSaveFile(backupPath, catalogue);
  if (main.state == FileState::Missing) {
    if (backup.state == FileState::Missing) return std::nullopt;  // a new game
    if (backup.state == FileState::Good) {
      engine::Log::Warning("The save " + path + " is missing (the last save was interrupted); loaded its backup " +
                           backupPath);
      return std::move(backup.model);
    }
  }

  LoadProblem problem;
  std::string message;
  if (main.state == FileState::Bad) {
    problem.damagedFile = path;
    problem.reason = main.reason;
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
  } else if (backup.state == FileState::Bad) {
    const std::string backupKept = KeepAside(backupPath);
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
  if (auto model = LoadLocalSave(catalogue)) return std::move(*model);
  return SaveModel::CreateInitialModel(catalogue);
}

SaveModel SaveSystem::GetSaveModel(const economy::MarketView& view, int timestamp) {
  SaveModel model;
  model.evolution = view.evolution;
  model.gems = view.gems;
  model.finishVideoPowerUpTimestamp = view.finishVideoPowerUpTimer;
  model.money = view.money + view.moneyPending;
  model.timestamp = timestamp;

  for (const auto& [zoneId, shop] : view.generatorControllers) {
    GeneratorSaveModel zone;
    zone.id = shop->id;
    zone.level = shop->level;
    zone.productIndex = shop->ProductIndex;
    zone.employeesBought = shop->EmployeesBought;
    zone.researchLevel = shop->researchLevel;
    model.zones.Set(zoneId, std::move(zone));
  }

  GeneratorSaveModel parking;
  if (const agents::ParkingVisualModel* lot = view._parkingVisualModel) {
    parking.id = lot->id;
    parking.level = lot->level;
    parking.researchLevel = lot->researchLevel;
  } else if (const GeneratorSaveModel* saved = view._saveModel.zones.Find(kParkingId)) {
    // The lot's template failed to load: keep what the save had.
    parking.id = saved->id;
    parking.level = saved->level;
    parking.researchLevel = saved->researchLevel;
  }
  if (parking.id || view._saveModel.zones.Contains(kParkingId)) model.zones.Set(kParkingId, std::move(parking));

  const auto& lanes = view.checkOutSystem.checkOutList;
  for (size_t i = 0; i < lanes.size(); ++i) {
    GeneratorSaveModel zone;
    zone.id = lanes[i]->id;
    zone.level = lanes[i]->level;
    zone.productIndex = lanes[i]->ProductIndex;
    model.zones.Set(economy::CheckoutSystem::LaneId(static_cast<int>(i) + 1), std::move(zone));
  }
  return model;
}

}  // namespace core
