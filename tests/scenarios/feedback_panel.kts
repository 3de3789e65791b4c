# Without a mail account (no settings file) the help menu's feedback entry is disabled and a line
# says that feedback is not set up: the form cannot be opened, so it collects nothing that
# cannot be sent.
click InfoPageMainFunctionButton
dump
click ContactFormButton
dump
