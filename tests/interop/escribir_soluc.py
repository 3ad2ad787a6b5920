# Escribe una SOLUC como la escribiría otro programa: dBase III con DIA y
# HORA numéricos en texto (HORA con cuatro decimales, "3.0000") y una fila
# borrada. Uso: escribir_soluc.py FICHERO
import sys
import dbf

t = dbf.Table(sys.argv[1],
              'ASIG C(10); TAREA C(10); DIA N(1,0); HORA N(6,4); MARCO C(3); '
              'CODGRUPO C(10); PROF C(10); AULA C(10)',
              dbf_type='db3', codepage='cp1252')
t.open(dbf.READ_WRITE)
t.append(('MAT', '*479', 2, 3, '0', '1A', 'ANA', 'A1'))
t.append(('LEN', '*479', 1, 1, '0', '2B', 'LUIS', 'A1'))
t.append(('GUARD', 'GUARD', 5, 1, '0', '', 'LUIS', ''))
t.append(('MAT', '*479', 0, 2, '0', '1A', 'ANA', 'A1'))
dbf.delete(t[1])
t.close()
