#pragma once

#include "host/business/TaxClasses.h"

namespace kv::host {

enum TMatchState { msRecommended, msToConfirm, msManual };

struct TMatch {
    TMatchState State = msManual;
    /// The best first. They live as long as the matcher.
    std::vector<const TTaxClass*> Classes;
};

/// Finds the classes whose name, or one of whose keywords, is part of a goods name.
///
/// A Chinese name ends in what the thing is (a 电脑桌 is a desk), so a word counts the more the later it
/// ends, and then the longer it is. A class is recommended when it alone has the best word and that ends the
/// name.
class TMatcher {
public:
    explicit TMatcher(std::vector<TTaxClass> classes);
    TMatch Match(const String& goodsName) const;

private:
    std::vector<TTaxClass> classes_;
    std::unordered_map<WideString, std::vector<const TTaxClass*>> classesByWord_;
    std::size_t longestWord_ = 0;
};

}  // namespace kv::host
