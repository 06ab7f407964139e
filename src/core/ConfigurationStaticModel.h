#pragma once

namespace core {

// Base of the configuration records; it carries nothing the game reads.
class ConfigurationStaticModel {
 public:
  virtual ~ConfigurationStaticModel() = default;
};

}  // namespace core
