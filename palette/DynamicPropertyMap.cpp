#include "DynamicPropertyMap.h"

#include "PaletteProperties.h"

namespace {

template <typename... Properties>
DynamicPropertyTable tableOf()
{
    return {{{Properties::CreateInstance, nullptr, Properties::Entity::desc()}...}};
}

DynamicPropertyTable initDynamicPropertyMap()
{
    return tableOf<CReviewState, CMarkedState, CPopup, CPopupBackground, CPopupBackgroundStyle, CPopupConnectorStyle>();
}

} // namespace

DynamicPropertyTable DynamicPropertyMap = initDynamicPropertyMap();

void refreshDynamicPropertyClasses()
{
    const DynamicPropertyTable fresh = initDynamicPropertyMap();
    for (std::size_t row = 0; row < fresh.size(); ++row)
        DynamicPropertyMap[row].runtimeClass = fresh[row].runtimeClass;
}
