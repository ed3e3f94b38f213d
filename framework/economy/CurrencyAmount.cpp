/*
 * Turns an authored price or reward into CurrencyController calls and display text; it holds no
 * balance, so each query or change goes to the controller.
 */
#include "framework/economy/CurrencyAmount.h"

#include "framework/economy/CurrencyController.h"
#include "framework/economy/CurrencyHelper.h"

namespace Kelvane {

Currency* CurrencyAmount::Currency() const { return CurrencyController::GetCurrency(currencyType); }

std::string CurrencyAmount::FormattedPrice() const { return CurrencyHelper::Format(amount); }

bool CurrencyAmount::EnoughMoneyOnBalance() const { return CurrencyController::HasAmount(currencyType, amount); }

// Takes the amount without checking the balance, so ask EnoughMoneyOnBalance first.
void CurrencyAmount::SubstractFromBalance(std::string_view sink) const {
    CurrencyController::Substract(currencyType, amount, sink);
}

void CurrencyAmount::AddToBalance(std::string_view source) const {
    CurrencyController::Add(currencyType, amount, source);
}

std::string CurrencyAmount::GetTextWithIcon() const {
    std::string text(TEXT_FORMAT);
    // Both searches must succeed, since replace throws on npos: TEXT_FORMAT has to keep {0} and
    // {1}.
    text.replace(text.find("{0}"), 3, CurrencyTypeName(currencyType));
    text.replace(text.find("{1}"), 3, std::to_string(amount));
    return text;
}

}  // namespace Kelvane
