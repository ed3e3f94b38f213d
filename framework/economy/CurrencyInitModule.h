#pragma once

#include <string>
#include <string_view>

#include "framework/economy/CurrencyDatabase.h"
#include "framework/init/InitModule.h"
#include "framework/init/ModuleSettingsReader.h"

namespace Kelvane {

// Start-up module of the currencies: reads and checks the authored currency database when
// the module list is read, and starts the currency controller with it. It must come after
// the save module, whose save objects hold the balances.
class CurrencyInitModule final : public InitModule {
public:
    static constexpr std::string_view MODULE_NAME = "Currencies";
    // Database file names of the module list are taken relative to `contentDirectory`.
    static void Register(std::string contentDirectory);

    std::string_view ModuleName() const override { return MODULE_NAME; }
    void CreateComponent(Initializer& initializer) override;
    // "currenciesDatabase": the database's file name. A file that is missing or malformed
    // fails this field, with the file's own error as the problem.
    void Settings(ModuleSettingsReader& reader);

    const CurrencyDatabase& Database() const { return currenciesDatabase; }

    CurrencyDatabase currenciesDatabase;

private:
    std::string contentDirectory;
};

}  // namespace Kelvane
