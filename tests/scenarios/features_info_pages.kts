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
click InfoPageMainFunctionButton
click ContactFormButton
dump
