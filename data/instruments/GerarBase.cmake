# Rewrites ENTRADA (LF line ends) into SAIDA in the instrument base's layout.
file(READ ${ENTRADA} texto)
string(REPLACE "\r" "" texto "${texto}")
string(REPLACE "\n" "\r" texto "${texto}")
string(REPLACE "</instrumento>\r" "</instrumento>\r\n" texto "${texto}")
file(WRITE ${SAIDA} "${texto}")
