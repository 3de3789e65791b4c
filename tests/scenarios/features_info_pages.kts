# Two levels of close: pages back to the menu, the menu back to the calculator.
click InfoPageMainFunctionButton
click InfoPageSpeedPredictionButton
click InfoPageCopyStatsModeButton
dump
click CloseInfoPagesButton
dump
click CloseInfoPagesButton
dump
click InfoPageMainFunctionButton
click CloseInfoPagesButton
dump
# The getting-started page, listed first in the menu, is the ninth page.
click InfoPageMainFunctionButton
click InfoPageGettingStartedButton
dump
click CloseInfoPagesButton
click CloseInfoPagesButton
dump
